-- Tipo Conta Banc.: contas bancarias
SELECT A.* FROM DESCON A;
