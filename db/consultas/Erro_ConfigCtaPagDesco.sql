-- Traducao de erros: parametro CTA_PAG_DESCO
SELECT A.* FROM CONFIG_KOVA A WHERE A.modulo = 'CONTAS' AND A.parametro = 'CTA_PAG_DESCO' ;
