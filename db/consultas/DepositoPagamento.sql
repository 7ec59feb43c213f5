-- DepositoPagamento.xml (bimestres). Fim do periodo: 30.04.2017
select C.EMPRESA, G.CGC as CODUNDGESTORA,
       (select CADCLI.MEXER from CADCLI) as EXERC,
       E.NEMPG as NUMEMPENHO,
       extract(month from E.DATAE) as MESEMPENHO,
       extract(year from E.DATAE) as ANOEMPENHO,
       C.ORDPGSEQ as NUMPAGAMENTO,
       H.NUMLIQ as NUMLIQUIDACAO,
       (REPLACE(E.CATEC,'.','')||'000000000') as CODCONTABALANCETE,
       case when sum(A.VALOR) >= 0 then '+' else '-' end as SINAL,
       '2' as TIPO,
       case when sum(A.VALOR) < 0 then sum(A.VALOR) * -1 else sum(A.VALOR) end as VALOR
from DESCSUB A
inner join SUBORD B on B.PKEMP = A.PKEMP and B.NUMSUB = A.NUMSUB
inner join ORDPAG C on C.ORDPG = B.ORDPG
inner join RECDIS D on D.FICHA = A.FICHA
inner join DESPES E on E.PKEMP = A.PKEMP
inner join DESDIS F on F.FICHA = E.FICHA
inner join TABEMPRESA G on G.EMPRESA = F.EMPRESA
inner join DESSUB H on H.PKEMP = B.PKEMP and H.NUMSUB = B.NUMSUB
where (C.COMP = 'S')
and (F.EXTRA = 'N')
and (C.DTPAG <= '30.04.2017') and (extract(year from C.DTPAG) = (select CADCLI.MEXER from CADCLI)) group by    C.EMPRESA,    G.CGC,    E.NEMPG,    extract(month from E.DATAE),    extract(year from E.DATAE),    C.ORDPGSEQ,    E.CATEC,    H.NUMLIQ;
