-- BalanceteVerificacao.xml (bimestres): contas do nivel 3 (as somas vem de BalanceteVerificacao_saldos.sql).
SELECT A.BALCO AS CODCONTABALANCETE, A.TITCO AS DESCRICAO, A.TIPO AS TIPONIVELCONTA, A.D_C, '1' AS TIPOBALANCETE, A.N3 AS CONTANIVEL FROM CONPLA_TCE A WHERE A.BALCO = A.N3 AND A.N3 <> A.N2 ;
