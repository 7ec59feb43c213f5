-- BalanceteDespesa.xml (bimestres). Fim do periodo: 30.04.2017, segundo mes: 04
-- Cada tabela de movimento somada uma vez: fichas do grupo, movimentacoes e execucao por ficha
-- e vinculo juntas (union all), agrupadas por classificacao e vinculo do TCE.
select g.empresa, g.cgc as codundgestora, (select cadcli.mexer from cadcli) as exercicio, g.poder as codorgao, g.orgao||g.unidade as codundorcamentaria, g.funcao as codfuncao, g.subfuncao as codsubfuncao, g.programa as codprograma, g.projativ as codprojatividade, g.categoria||g.grupo||g.modalidade||g.elemento||g.desdobro||'000000000' as codrubrica, g.vinculo as codrecvinculado, sum(g.dotac) as dotacaoInicial, cast(0 as numeric(14,2)) as atualizacaoMonetaria,
       coalesce(sum(g.suplSuperavit), 0) as cSuplSupeFinanceiro,
       coalesce(sum(g.suplExcesso), 0) as cSuplExcArrecadacao,
       coalesce(sum(g.suplOperacao), 0) as cSuplOpeCredito,
       coalesce(sum(g.suplReducao), 0) as cSuplRedDotacao,
       coalesce(sum(g.espSuperavit), 0) as cEspSupeFinanceiro,
       coalesce(sum(g.espExcesso), 0) as cEspExcArrecadacao,
       coalesce(sum(g.espOperacao), 0) as cEspOpeCredito,
       coalesce(sum(g.espReducao), 0) as cEspRedDotacao,
       coalesce(sum(g.extraordinario), 0) as cExtraordinario,
       coalesce(sum(g.reducao), 0) * -1 as redDotOrcamentaria, sum(g.dotac) + coalesce(sum(g.reducao), 0) as AtualizacaoDotacao,
       coalesce(sum(g.vinculadoMais), 0) as suplRecVinculado,
       coalesce(sum(g.vinculadoMenos), 0) * -1 as redRecVinculado,
       coalesce(sum(g.empenhado), 0) as valorEmpenhado,
       coalesce(sum(g.liquidado), 0) as valorLiquidado,
       coalesce(sum(g.pago), 0) as valorPago, cast(0 as numeric(14,2)) as ValorLimitadoLRF, cast(0 as numeric(14,2)) as ValorRecLRF, cast(0 as numeric(14,2)) as ValorPrevLRF, cast(sum(g.dotac) as numeric(14,2)) / 12 as cronoDesenMensal1, case when '04' = '12' then cast(sum(g.dotac) / 12 as numeric(14,2)) + (cast(sum(g.dotac) as numeric(14,2)) - 12 * cast(sum(g.dotac) / 12 as numeric(14,2))) else cast(sum(g.dotac) as numeric(14,2)) / 12 end as cronoDesenMensal2
from (
 select a.empresa, b.cgc, a.poder, a.orgao, a.unidade, a.funcao, a.subfuncao, a.programa, a.projativ, a.categoria, a.grupo, a.modalidade, a.elemento, a.desdobro, coalesce(c.vinculo_tce, '001000000') as vinculo, a.dotac as dotac, cast(null as numeric(18,2)) as suplSuperavit, cast(null as numeric(18,2)) as suplExcesso, cast(null as numeric(18,2)) as suplOperacao, cast(null as numeric(18,2)) as suplReducao, cast(null as numeric(18,2)) as espSuperavit, cast(null as numeric(18,2)) as espExcesso, cast(null as numeric(18,2)) as espOperacao, cast(null as numeric(18,2)) as espReducao, cast(null as numeric(18,2)) as extraordinario, cast(null as numeric(18,2)) as reducao, cast(null as numeric(18,2)) as vinculadoMais, cast(null as numeric(18,2)) as vinculadoMenos, cast(null as numeric(18,2)) as empenhado, cast(null as numeric(18,2)) as liquidado, cast(null as numeric(18,2)) as pago from desdis a
   inner join tabempresa b on b.empresa = a.empresa
   inner join vincodigo c on c.vingrupo = a.vingrupo and c.vincodigo = a.vincodigo
 where (a.extra = 'N') and ((a.dotac > 0) or ((a.dotac = 0) and exists (select z.ficha
 from desald z
 where z.ficha = a.ficha and z.dtlan <= '30.04.2017')))
 union all
 select y.empresa, b.cgc, y.poder, y.orgao, y.unidade, y.funcao, y.subfuncao, y.programa, y.projativ, y.categoria, y.grupo, y.modalidade, y.elemento, y.desdobro, coalesce(v.vinculo_tce, '001000000'), cast(null as numeric(18,2)) as dotac, case when (y.dotac <> 0) and (z.ie in (3, 5)) and (z.valor <> 0) then z.valor end as suplSuperavit, case when (y.dotac <> 0) and (z.ie = 2) and (z.valor <> 0) then z.valor end as suplExcesso, case when (y.dotac <> 0) and (z.ie = 4) and (z.valor <> 0) then z.valor end as suplOperacao, case when (y.dotac <> 0) and (z.ie = 1) and (z.valor > 0) and ((y.credito is null) or (y.credito <> 'EX')) then z.valor end as suplReducao, case when (y.dotac = 0) and (z.ie in (3, 5)) and (z.valor <> 0) and ((y.credito is null) or (y.credito <> 'EX')) then z.valor end as espSuperavit, case when (y.dotac = 0) and (z.ie = 2) and (z.valor <> 0) and ((y.credito is null) or (y.credito <> 'EX')) then z.valor end as espExcesso, case when (y.dotac = 0) and (z.ie = 4) and (z.valor <> 0) and ((y.credito is null) or (y.credito <> 'EX')) then z.valor end as espOperacao, case when (y.dotac = 0) and (z.ie = 1) and (z.valor > 0) and ((y.credito is null) or (y.credito <> 'EX')) then z.valor end as espReducao, case when (y.dotac = 0) and (y.credito = 'EX') and (z.valor <> 0) then z.valor end as extraordinario, case when (z.ie = 1) and (z.valor < 0) then z.valor end as reducao, case when (z.valor > 0) and (coalesce(v.vinculo_tce, '001000000') not like '0010%') then z.valor end as vinculadoMais, case when (z.valor < 0) and (coalesce(v.vinculo_tce, '001000000') not like '0010%') then z.valor end as vinculadoMenos, cast(null as numeric(18,2)) as empenhado, cast(null as numeric(18,2)) as liquidado, cast(null as numeric(18,2)) as pago
 from desald z
   inner join desdis y on y.ficha = z.ficha
   inner join vincodigo v on v.vingrupo = y.vingrupo and v.vincodigo = y.vincodigo
   inner join tabempresa b on b.empresa = y.empresa
 where (z.dtlan <= '30.04.2017') and (y.poder is not null) and (y.orgao is not null) and (y.unidade is not null) and (y.funcao is not null) and (y.subfuncao is not null) and (y.programa is not null) and (y.projativ is not null) and (y.categoria is not null) and (y.grupo is not null) and (y.modalidade is not null) and (y.elemento is not null) and (y.desdobro is not null)
 union all
 select y.empresa, b.cgc, y.poder, y.orgao, y.unidade, y.funcao, y.subfuncao, y.programa, y.projativ, y.categoria, y.grupo, y.modalidade, y.elemento, y.desdobro, coalesce(v.vinculo_tce, '001000000'), cast(null as numeric(18,2)) as dotac, cast(null as numeric(18,2)) as suplSuperavit, cast(null as numeric(18,2)) as suplExcesso, cast(null as numeric(18,2)) as suplOperacao, cast(null as numeric(18,2)) as suplReducao, cast(null as numeric(18,2)) as espSuperavit, cast(null as numeric(18,2)) as espExcesso, cast(null as numeric(18,2)) as espOperacao, cast(null as numeric(18,2)) as espReducao, cast(null as numeric(18,2)) as extraordinario, cast(null as numeric(18,2)) as reducao, cast(null as numeric(18,2)) as vinculadoMais, cast(null as numeric(18,2)) as vinculadoMenos, e.valor as empenhado, cast(null as numeric(18,2)) as liquidado, cast(null as numeric(18,2)) as pago
from (
 select z.ficha, z.vingrupo, z.vincodigo, sum(z.vadem) as valor from despes z
 where (z.datae <= '30.04.2017') and (extract(year from z.datae) = (select cadcli.mexer from cadcli)) and (z.tpem not in ('RD')) and not exists (select x.pkemp from despes x
 where x.pkemp = z.pkempa and x.tpem = 'RD') group by z.ficha, z.vingrupo, z.vincodigo) e
   inner join desdis y on y.ficha = e.ficha
   inner join vincodigo v on v.vingrupo = e.vingrupo and v.vincodigo = e.vincodigo
   inner join tabempresa b on b.empresa = y.empresa
 where (y.poder is not null) and (y.orgao is not null) and (y.unidade is not null) and (y.funcao is not null) and (y.subfuncao is not null) and (y.programa is not null) and (y.projativ is not null) and (y.categoria is not null) and (y.grupo is not null) and (y.modalidade is not null) and (y.elemento is not null) and (y.desdobro is not null)
 union all
 select y.empresa, b.cgc, y.poder, y.orgao, y.unidade, y.funcao, y.subfuncao, y.programa, y.projativ, y.categoria, y.grupo, y.modalidade, y.elemento, y.desdobro, coalesce(v.vinculo_tce, '001000000'), cast(null as numeric(18,2)) as dotac, cast(null as numeric(18,2)) as suplSuperavit, cast(null as numeric(18,2)) as suplExcesso, cast(null as numeric(18,2)) as suplOperacao, cast(null as numeric(18,2)) as suplReducao, cast(null as numeric(18,2)) as espSuperavit, cast(null as numeric(18,2)) as espExcesso, cast(null as numeric(18,2)) as espOperacao, cast(null as numeric(18,2)) as espReducao, cast(null as numeric(18,2)) as extraordinario, cast(null as numeric(18,2)) as reducao, cast(null as numeric(18,2)) as vinculadoMais, cast(null as numeric(18,2)) as vinculadoMenos, cast(null as numeric(18,2)) as empenhado, e.valor as liquidado, cast(null as numeric(18,2)) as pago
from (
 select z.ficha, z.vingrupo, z.vincodigo, sum(h.vadem) as valor from viewliq h
   inner join despes z on z.pkemp = h.pkemp
 where (h.datae <= '30.04.2017') and (extract(year from h.datae) = (select cadcli.mexer from cadcli)) and (z.tpem not in ('RD')) and not exists (select x.pkemp from despes x
 where x.pkemp = z.pkempa and x.tpem = 'RD') group by z.ficha, z.vingrupo, z.vincodigo) e
   inner join desdis y on y.ficha = e.ficha
   inner join vincodigo v on v.vingrupo = e.vingrupo and v.vincodigo = e.vincodigo
   inner join tabempresa b on b.empresa = y.empresa
 where (y.poder is not null) and (y.orgao is not null) and (y.unidade is not null) and (y.funcao is not null) and (y.subfuncao is not null) and (y.programa is not null) and (y.projativ is not null) and (y.categoria is not null) and (y.grupo is not null) and (y.modalidade is not null) and (y.elemento is not null) and (y.desdobro is not null)
 union all
 select y.empresa, b.cgc, y.poder, y.orgao, y.unidade, y.funcao, y.subfuncao, y.programa, y.projativ, y.categoria, y.grupo, y.modalidade, y.elemento, y.desdobro, coalesce(v.vinculo_tce, '001000000'), cast(null as numeric(18,2)) as dotac, cast(null as numeric(18,2)) as suplSuperavit, cast(null as numeric(18,2)) as suplExcesso, cast(null as numeric(18,2)) as suplOperacao, cast(null as numeric(18,2)) as suplReducao, cast(null as numeric(18,2)) as espSuperavit, cast(null as numeric(18,2)) as espExcesso, cast(null as numeric(18,2)) as espOperacao, cast(null as numeric(18,2)) as espReducao, cast(null as numeric(18,2)) as extraordinario, cast(null as numeric(18,2)) as reducao, cast(null as numeric(18,2)) as vinculadoMais, cast(null as numeric(18,2)) as vinculadoMenos, cast(null as numeric(18,2)) as empenhado, cast(null as numeric(18,2)) as liquidado, e.valor as pago
from (
 select z.ficha, z.vingrupo, z.vincodigo, sum(h.valor) as valor from rateio_pagamento h
   inner join despes z on z.pkemp = h.pkemp
 where (h.dtlan <= '30.04.2017') and (extract(year from h.dtlan) = (select cadcli.mexer from cadcli)) and (z.tpem not in ('RD')) and not exists (select x.pkemp from despes x
 where x.pkemp = z.pkempa and x.tpem = 'RD') group by z.ficha, z.vingrupo, z.vincodigo) e
   inner join desdis y on y.ficha = e.ficha
   inner join vincodigo v on v.vingrupo = e.vingrupo and v.vincodigo = e.vincodigo
   inner join tabempresa b on b.empresa = y.empresa
 where (y.poder is not null) and (y.orgao is not null) and (y.unidade is not null) and (y.funcao is not null) and (y.subfuncao is not null) and (y.programa is not null) and (y.projativ is not null) and (y.categoria is not null) and (y.grupo is not null) and (y.modalidade is not null) and (y.elemento is not null) and (y.desdobro is not null)) g
group by g.empresa, g.cgc, g.poder, g.orgao, g.unidade, g.funcao, g.subfuncao, g.programa, g.projativ, g.categoria, g.grupo, g.modalidade, g.elemento, g.desdobro, g.vinculo
having count(g.dotac) > 0;
