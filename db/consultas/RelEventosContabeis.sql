-- RelEventosContabeis.xml (todas as referencias)
-- As combinacoes distintas do razao primeiro; o CNPJ lido uma vez por combinacao.
SELECT D.UG AS EMPRESA,
       (SELECT CGC FROM TABEMPRESA WHERE EMPRESA = D.UG) AS CODUNDGESTORA,
       (SELECT CADCLI.MEXER FROM CADCLI) AS EXERCICIO,
       D.UG, D.EVENTO, D.BALCO, D.D_C
FROM (SELECT DISTINCT UG, COALESCE(EVENTO,0) AS EVENTO, BALCO,
             CASE      WHEN DEBIT<>0 THEN 'D'      ELSE 'C'    END AS D_C
      FROM CONDIA_TCE) D;
