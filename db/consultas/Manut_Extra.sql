-- Tipo Ficha Extra: fichas extraorcamentarias
SELECT * FROM EXTRA ORDER BY EXTRA;
