-- Janela principal: importacao de VIDEZ_DESDOBRO.XML
SELECT A.* FROM VIDEZ_VINCULO A;
