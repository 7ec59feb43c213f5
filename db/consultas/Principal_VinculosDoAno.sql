-- Janela principal: ha classificacao de vinculos no exercicio 2017?
select * from VIDEZ_VINCULO where ano = 2017;
