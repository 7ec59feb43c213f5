-- Janela do gerador: codigo SICAP das entidades
SELECT EMPRESA, CGC, CODAUDESP FROM TABEMPRESA;
