-- BalanceteVerificacao.xml (bimestres): contas do nivel 10 (as somas vem de BalanceteVerificacao_saldos.sql).
SELECT A.BALCO AS CODCONTABALANCETE, A.TITCO AS DESCRICAO, A.TIPO AS TIPONIVELCONTA, A.D_C, '1' AS TIPOBALANCETE, A.N10 AS CONTANIVEL FROM CONPLA_TCE A WHERE A.BALCO = A.N10 AND A.N10 <> A.N9 ;
