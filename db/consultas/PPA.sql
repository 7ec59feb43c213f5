-- Ppa.xml (orcamento inicial)
select a.empresa, c.cgc as codundgestora, a.poder as codOrgao,
       a.Orgao||a.Unidade as codundorcamentaria, b.programa as codprograma,
       a.projativ as codprojatividade,
       sum(coalesce(a.meta1, 0)) +
       coalesce((select sum(coalesce(z.meta1, 0))
                   from ppa_acaoalt z
                  inner join ppa_acoes y on y.codacao = z.codacao
                  inner join ppa_programa w on w.codprog = y.codprog
                  inner join ppa_cadastro x on x.codlei = z.codlei
                  where y.empresa = a.empresa and y.poder = a.poder
                    and y.orgao = a.Orgao and y.unidade = a.Unidade
                    and w.programa = b.programa and y.projativ = a.projativ
                    and x.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)), 0) as metafisica1ano,
       sum(coalesce(a.meta2, 0)) +
       coalesce((select sum(coalesce(z.meta2, 0))
                   from ppa_acaoalt z
                  inner join ppa_acoes y on y.codacao = z.codacao
                  inner join ppa_programa w on w.codprog = y.codprog
                  inner join ppa_cadastro x on x.codlei = z.codlei
                  where y.empresa = a.empresa and y.poder = a.poder
                    and y.orgao = a.Orgao and y.unidade = a.Unidade
                    and w.programa = b.programa and y.projativ = a.projativ
                    and x.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)), 0) as metafisica2ano,
       sum(coalesce(a.meta3, 0)) +
       coalesce((select sum(coalesce(z.meta3, 0))
                   from ppa_acaoalt z
                  inner join ppa_acoes y on y.codacao = z.codacao
                  inner join ppa_programa w on w.codprog = y.codprog
                  inner join ppa_cadastro x on x.codlei = z.codlei
                  where y.empresa = a.empresa and y.poder = a.poder
                    and y.orgao = a.Orgao and y.unidade = a.Unidade
                    and w.programa = b.programa and y.projativ = a.projativ
                    and x.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)), 0) as metafisica3ano,
       sum(coalesce(a.meta4, 0)) +
       coalesce((select sum(coalesce(z.meta4, 0))
                   from ppa_acaoalt z
                  inner join ppa_acoes y on y.codacao = z.codacao
                  inner join ppa_programa w on w.codprog = y.codprog
                  inner join ppa_cadastro x on x.codlei = z.codlei
                  where y.empresa = a.empresa and y.poder = a.poder
                    and y.orgao = a.Orgao and y.unidade = a.Unidade
                    and w.programa = b.programa and y.projativ = a.projativ
                    and x.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)), 0) as metafisica4ano,
       sum(coalesce(a.ano1, 0)) +
       coalesce((select sum(coalesce(z.ano1, 0))
                   from ppa_acaoalt z
                  inner join ppa_acoes y on y.codacao = z.codacao
                  inner join ppa_programa w on w.codprog = y.codprog
                  inner join ppa_cadastro x on x.codlei = z.codlei
                  where y.empresa = a.empresa and y.poder = a.poder
                    and y.orgao = a.Orgao and y.unidade = a.Unidade
                    and w.programa = b.programa and y.projativ = a.projativ
                    and x.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)), 0) as MetaFinanceira1ano,
       sum(coalesce(a.ano2, 0)) +
       coalesce((select sum(coalesce(z.ano2, 0))
                   from ppa_acaoalt z
                  inner join ppa_acoes y on y.codacao = z.codacao
                  inner join ppa_programa w on w.codprog = y.codprog
                  inner join ppa_cadastro x on x.codlei = z.codlei
                  where y.empresa = a.empresa and y.poder = a.poder
                    and y.orgao = a.Orgao and y.unidade = a.Unidade
                    and w.programa = b.programa and y.projativ = a.projativ
                    and x.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)), 0) as MetaFinanceira2ano,
       sum(coalesce(a.ano3, 0)) +
       coalesce((select sum(coalesce(z.ano3, 0))
                   from ppa_acaoalt z
                  inner join ppa_acoes y on y.codacao = z.codacao
                  inner join ppa_programa w on w.codprog = y.codprog
                  inner join ppa_cadastro x on x.codlei = z.codlei
                  where y.empresa = a.empresa and y.poder = a.poder
                    and y.orgao = a.Orgao and y.unidade = a.Unidade
                    and w.programa = b.programa and y.projativ = a.projativ
                    and x.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)), 0) as MetaFinanceira3ano,
       sum(coalesce(a.ano4, 0)) +
       coalesce((select sum(coalesce(z.ano4, 0))
                   from ppa_acaoalt z
                  inner join ppa_acoes y on y.codacao = z.codacao
                  inner join ppa_programa w on w.codprog = y.codprog
                  inner join ppa_cadastro x on x.codlei = z.codlei
                  where y.empresa = a.empresa and y.poder = a.poder
                    and y.orgao = a.Orgao and y.unidade = a.Unidade
                    and w.programa = b.programa and y.projativ = a.projativ
                    and x.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)), 0) as MetaFinanceira4ano
from ppa_acoes a
inner join ppa_programa b on b.codprog = a.codprog
inner join tabempresa c on c.empresa = a.empresa
inner join ppa_cadastro d on d.codlei = a.codlei
where (a.tipo_lanc = 'NV' or (a.tipo_lanc = 'IN' and d.dtinialt < '01.01.'||(select cadcli.mexer from cadcli)))
group by a.empresa, c.cgc, a.poder, a.Orgao, a.Unidade, b.programa, a.projativ;
