-- Unidade Gestora: entidades e codigo SICAP
select * from TABEMPRESA;
