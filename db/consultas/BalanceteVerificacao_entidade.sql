-- BalanceteVerificacao.xml: dados da entidade escolhida (1), lidos a cada nivel
SELECT TABEMPRESA.CGC, TABEMPRESA.EMPRESA FROM TABEMPRESA WHERE TABEMPRESA.EMPRESA = 1;
