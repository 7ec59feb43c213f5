-- Traducao de erros: parametro RECEITA_DETALHE
SELECT A.* FROM CONFIG_KOVA A WHERE A.modulo = 'CONTAS' AND A.parametro = 'RECEITA_DETALHE' ;
