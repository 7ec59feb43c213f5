-- Tipo Unid.Orcam.: grava o identificador
UPDATE TABUNIDADE SET CODAUDESP = 7 WHERE PODER = '02' AND ORGAO = '001' AND UNIDADE = '01';
