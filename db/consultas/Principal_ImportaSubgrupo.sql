-- Janela principal: importacao de VIDEZ_SUBGRUPO.XML
SELECT A.* FROM VIDEZ_SUBGRUPO A;
