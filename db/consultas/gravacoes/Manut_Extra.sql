-- Tipo Ficha Extra: grava o tipo
UPDATE EXTRA SET TIPO_TCE = 7 WHERE EXTRA = 1;
