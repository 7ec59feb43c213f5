-- Janela principal: importacao de VIDEZ_GRUPO.XML
SELECT A.* FROM VIDEZ_GRUPO A;
