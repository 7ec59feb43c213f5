-- Janela do gerador: exercicio
SELECT MEXER FROM CADCLI;
