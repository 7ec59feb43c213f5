-- PagamentoFinanceiro.xml (bimestres). Fim do periodo: 30.04.2017
select B.CGC as CODUNDGESTORA, A.EMPRESA,
       (select CADCLI.MEXER from CADCLI) as EXERC,
       A.NEMPG as NUMEMPENHO,
       extract(month from C.DATAE) as MESEMPENHO,
       extract(year from C.DATAE) as ANOEMPENHO,
       coalesce(F.NUMLIQ, H.NUMSUB) as NUMLIQUIDACAO,
       A.ORDPGSEQ as NUMPAGAMENTO,
       D.BALCO_TCE as CODCONTABALANCETE,
       D.BANCO as CODBANCO,
       D.AGENCIA as CODAGENCIABANCO,
       coalesce(D.CONTA_XML, D.CONTA) as NUMCONTACORRENTE,
       case when D.BALCO like '3111' then 'CAIXA' when (A.CHEQN is null) or (A.CHEQN = '') then '0000000000' else A.CHEQN end as NUMCHEQUE,
       case when A.TIPODOCFINAN = '2' then '2' else '1' end as TIPOPAGAMENTO,
       case when sum(A.VALOR) >= 0 then '+' else '-' end as SINAL,
       case when sum(A.VALOR) < 0 then sum(A.VALOR) * -1 else sum(A.VALOR) end as VALOR
from RATEIO_PAGAMENTO A
inner join TABEMPRESA B on B.EMPRESA = A.EMPRESA
inner join DESPES C on C.PKEMP = A.PKEMP
inner join DESCON D on D.CONTA = A.CONTA
inner join DESDIS E on E.FICHA = C.FICHA
inner join DESSUB F on F.PKEMP = A.PKEMP and F.NUMSUB = A.NUMSUB
left join DESPES G on G.PKEMP = C.PKEMPA
left join VIEWLIQ H on H.PKEMP = G.PKEMP
where     (A.DTLAN <= '30.04.2017') and (extract(year from A.DTLAN) = (select CADCLI.MEXER from CADCLI)) and (E.EXTRA = 'N') and (A.CHEQN not like 'DESCON%') group by A.EMPRESA, B.CGC, A.NEMPG, extract(month from C.DATAE), extract(year from C.DATAE), A.ORDPGSEQ, D.BALCO_TCE, D.BANCO, D.AGENCIA, coalesce(D.CONTA_XML, D.CONTA), case when D.BALCO like '3111' then 'CAIXA' when (A.CHEQN is null) or (A.CHEQN = '') then '0000000000' else A.CHEQN end, coalesce(F.NUMLIQ, H.NUMSUB), case when A.TIPODOCFINAN = '2' then '2' else '1' end;
