-- Tipo Conta Banc.: grava tipo e classificacao
UPDATE DESCON SET TIPO_AL = '2', CLASS_AL = '1' WHERE CONTA = '1001';
