-- LeisOrcamentarias.xml (orcamento inicial)
select a.empresa, (select z.cgc from tabempresa z where z.empresa = a.empresa) as codundgestora, (select cadcli.mexer from cadcli) as exercicio, 
       (select z.lei from ppa_cadastro z where z.modulo = 'PPA') as NumLeiPPA,
       (select z.dtlei from ppa_cadastro z where z.modulo = 'PPA') as DataLeiPPA,
       (select z.dtpubl from ppa_cadastro z where z.modulo = 'PPA') as DataPubLeiPPA,
       (select z.lei from ppa_cadastro z where z.modulo = 'LDO') as NumLDO,
       (select z.dtlei from ppa_cadastro z where z.modulo = 'LDO') as DataLDO,
       (select z.dtpubl from ppa_cadastro z where z.modulo = 'LDO') as DataPubLDO,
       (select z.lei from paramorc z) as NumLOA,
       (select z.dtlei from paramorc z) as DataLOA,
       (select z.dtpublicacao from paramorc z) as DataPubLOA,
       (select z.perce from paramorc z) as PercCreditoAdicional,
       0 as PercOpCreditoantecipacao,
       0 as PercOpCreditoInterno,
       0 as PercOpCreditoExterno,
       (select first 1 z.lei from ppa_cadastro z where z.modulo = 'ALT' order by z.codlei desc) as NumLeiAlteracaoPPA,
       (select first 1 z.dtpubl from ppa_cadastro z where z.modulo = 'ALT' order by z.codlei desc) as DataPubLeiAlteracaoPPA
from cadcli a;
