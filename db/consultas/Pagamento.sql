-- Pagamento.xml (bimestres). Fim do periodo: 30.04.2017
select a.empresa, e.cgc as codundgestora,
       (select cadcli.mexer from cadcli) as exerc,
       a.nempg as numempenho,
       extract(month from d.datae) as mesempenho,
       extract(year from d.datae) as anoempenho,
       COALESCE(b.numliq, H.NUMSUB) as numliquidacao,
       coalesce(c.ordpgseq, k.ordpgseq) as numpagamento,
       a.dtlan as data,
       case when sum(a.valor) < 0 then '-' else '+' end as sinal,
       '000' as codoperacao,
       a.nempg as numprocesso,
       (select substring(ordpag.produ from 1 for 255) from ordpag
         where ordpag.ordpgseq = coalesce(c.ordpgseq, k.ordpgseq)
           and ordpag.empresa = a.empresa) as historico,
       case when sum(a.valor) < 0 then sum(a.valor) * -1 else sum(a.valor) end as valor
from rateio_pagamento a
LEFT join dessub b on b.pkemp = a.pkemp and b.numsub = a.numsub
LEFT join ordpag c on c.ordpg = a.ordpg
inner join despes d on d.pkemp = a.pkemp
inner join tabempresa e on e.empresa = a.empresa
INNER JOIN DESDIS F ON F.FICHA = D.FICHA
LEFT JOIN DESPES G ON G.PKEMP = D.PKEMPA
LEFT JOIN VIEWLIQ H ON H.pkemp = G.PKEMP
LEFT JOIN DESSUB I ON I.PKEMP = H.PKEMP AND I.NUMLIQ = H.NUMSUB
LEFT JOIN SUBORD J ON J.pkemp = I.PKEMP AND J.NUMSUB = I.NUMSUB
LEFT JOIN ORDPAG K ON K.ORDPG = J.ORDPG
where     (a.dtlan <= '30.04.2017')   and (extract(year from a.dtlan) = (select cadcli.mexer from cadcli)) and (f.extra = 'N') group by a.empresa, a.nempg, COALESCE(b.numliq, H.NUMSUB), coalesce(c.ordpgseq, k.ordpgseq), a.dtlan, e.cgc, extract(month from d.datae), extract(year from d.datae) ;
