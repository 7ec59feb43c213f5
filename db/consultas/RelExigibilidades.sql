-- RelExigibilidades.xml (botao Gerar Exigibilidade). Primeiro semestre: 01.01.2017 a 30.06.2017
-- CADCLI tem uma linha so: o exercicio vem dela sem ligacao pela entidade (empenhos de todas
-- as entidades); vinculo sem codigo do Tribunal sai 001000000.
select distinct C.cgc AS CODUNDGESTORA, C.empresa, D.mexer AS EXERCICIO,
       COALESCE(E.vinculo_tce, '001000000') AS CODRECVINCULADO,
       REPLACE(A.catec, '.', '') AS CATEC,
       REPLACE(REPLACE(REPLACE(G.insmf, '.', ''), '-', ''), '/', '') AS CODCREDOR,
       A.nempg AS NUMEMPRENHO, A.datae AS DATAEMP, A.vadem AS VALOREMP,
       COALESCE(B.numsub,0) AS NUMLIQ, B.datae AS DATALIQ, B.vadem AS VALORLIQ,
       COALESCE(K.ordpg,0) AS NUMPAG, K.datae AS DATAPAG, K.valor AS VALORPAG
from despes A
inner join CONTRATOS CON ON CON.CODIGO = A.CONTRATO
inner join DESDIS F ON F.FICHA = A.FICHA
inner join TABEMPRESA C ON C.empresa = F.empresa
cross join CADCLI D
inner join VINCODIGO E ON E.vingrupo = A.vingrupo AND E.vincodigo = A.vincodigo
inner join DESFOR G ON G.CODIF = A.CODIF
left join viewliq B ON B.pkemp = A.pkemp
left join DESSUB I ON I.PKEMP = B.PKEMP AND I.NUMLIQ = B.NUMSUB
left join SUBORD J ON J.pkemp = I.PKEMP AND J.NUMSUB = I.NUMSUB
left join ORDPAG K ON K.ORDPG = J.ORDPG
where CON.valcon > 650000
and A.datae between '01.01.2017' and '30.06.2017'
and  (b.datae between '01.01.2017' and '30.06.2017' OR b.datae is null)
and  (k.datae between '01.01.2017' and '30.06.2017' OR k.datae is null)
 order by a.datae ;
