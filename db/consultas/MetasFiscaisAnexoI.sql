-- LdoMetasFiscaisAnexoI.xml (orcamento inicial). Entidade escolhida: 1
select CGC, EMPRESA,        (select Z.LEI         from PPA_CADASTRO Z         where Z.MODULO = 'LDO') as NUMLDO from TABEMPRESA A where A.EMPRESA = 1 ;
