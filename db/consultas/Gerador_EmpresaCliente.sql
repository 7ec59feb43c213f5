-- Janela do gerador: entidade da instalacao
SELECT EMPRESA FROM CADCLI ;
