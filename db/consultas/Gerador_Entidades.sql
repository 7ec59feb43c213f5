-- Janela do gerador: lista de entidades
SELECT * FROM TABEMPRESA ORDER BY  NOME ASC;
