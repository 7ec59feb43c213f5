-- =====================================================================
-- KOVA<ano>.FDB - base contabil do exercicio (Firebird 3, dialeto 3)
--
-- Tabelas e colunas que o modulo TCE/AL le e grava. O restante da base
-- pertence aos demais modulos do KOVA (Contas, PPA/LDO, Patrimonio).
-- Conjunto de caracteres: o padrao da base (WIN1252), definido na criacao.
--
-- Convencoes:
--   codigos ............ VARCHAR do tamanho do codigo
--   valores ............ NUMERIC(15,2)
--   datas .............. DATE (TIMESTAMP onde o lancamento guarda a hora)
--   indicadores S/N .... CHAR(1)
--   chaves numericas ... INTEGER
-- Nao ha chaves estrangeiras: a integridade entre os cadastros e mantida
-- pelos modulos que gravam os dados. Os indices cobrem as colunas pelas
-- quais os geradores ligam e filtram as tabelas.
-- =====================================================================

-- Dominio usado em consultas (CAST(x AS INTEIRO)).
CREATE DOMAIN INTEIRO AS INTEGER;

-- ---------------------------------------------------------------------
-- Instalacao, entidades e parametros
-- ---------------------------------------------------------------------

-- Cliente (instalacao): uma unica linha.
CREATE TABLE CADCLI (
    EMPRESA      INTEGER,
    CGC          VARCHAR(18),
    CLNT1        VARCHAR(100),
    MEXER        INTEGER,
    BLOQBANCO    CHAR(1),
    BLOQNOME     VARCHAR(60),
    BLOQMSG      VARCHAR(255)
);

-- Entidades contabeis.
CREATE TABLE TABEMPRESA (
    EMPRESA      INTEGER NOT NULL,
    NOME         VARCHAR(80),
    CGC          VARCHAR(18),
    CODAUDESP    INTEGER,
    TIPO         SMALLINT,
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

-- Parametros gerais do produto, por modulo.
CREATE TABLE CONFIG_KOVA (
    MODULO       VARCHAR(30) NOT NULL,
    PARAMETRO    VARCHAR(60) NOT NULL,
    VALOR        VARCHAR(255),
    CONSTRAINT PK_CONFIG_KOVA PRIMARY KEY (MODULO, PARAMETRO)
);

-- ---------------------------------------------------------------------
-- Classificacao orcamentaria
-- ---------------------------------------------------------------------

-- Orgaos (poder).
CREATE TABLE TABPODER (
    PODER        VARCHAR(2) NOT NULL,
    NOME         VARCHAR(100),
    CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

-- Unidades orcamentarias, CODAUDESP = identificador da unidade executora (1 a 12).
CREATE TABLE TABUNIDADE (
    PODER        VARCHAR(2) NOT NULL,
    ORGAO        VARCHAR(3) NOT NULL,
    UNIDADE      VARCHAR(2) NOT NULL,
    CODLO        VARCHAR(8),
    NOME         VARCHAR(60),
    CODAUDESP    INTEGER,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);

CREATE TABLE TABFUNCAO (
    FUNCAO       VARCHAR(2) NOT NULL,
    NOME         VARCHAR(100),
    CONSTRAINT PK_TABFUNCAO PRIMARY KEY (FUNCAO)
);

CREATE TABLE TABSUBFUNCAO (
    SUBFUNCAO    VARCHAR(3) NOT NULL,
    NOME         VARCHAR(100),
    CONSTRAINT PK_TABSUBFUNCAO PRIMARY KEY (SUBFUNCAO)
);

CREATE TABLE TABPROGRAMA (
    PROGRAMA     VARCHAR(4) NOT NULL,
    NOME         VARCHAR(100),
    OBJETIVO     VARCHAR(500),
    PUBLICO      VARCHAR(500),
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

CREATE TABLE TABPROJATIV (
    PROJATIV     VARCHAR(4) NOT NULL,
    NOME         VARCHAR(100),
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

-- Rubricas de despesa (codigo com separadores X.X.XX.XX.XX.XX.XX.XX.X).
CREATE TABLE TABCATEC_SUB (
    CATECSUB     VARCHAR(25) NOT NULL,
    NOME         VARCHAR(255),
    TIPO_CAT     CHAR(1),
    VALIDO       CHAR(1),
    CONSTRAINT PK_TABCATEC_SUB PRIMARY KEY (CATECSUB)
);

-- ---------------------------------------------------------------------
-- Vinculos de recursos (produto) e classificacao do TCE/AL
-- ---------------------------------------------------------------------

-- Vinculos do produto, VINCULO_TCE = codigo do TCE/AL (nulo: 001000000).
CREATE TABLE VINCODIGO (
    VINGRUPO       VARCHAR(3) NOT NULL,
    VINCODIGO      VARCHAR(3) NOT NULL,
    VINCODIGONOME  VARCHAR(40),
    CLASSE         CHAR(1),
    VINCULO_TCE    VARCHAR(15),
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);
CREATE INDEX IX_VINCODIGO_TCE ON VINCODIGO (VINCULO_TCE);

-- Grupos do TCE/AL (TCE = 'S' vindo do arquivo do Tribunal).
CREATE TABLE VIDEZ_GRUPO (
    GRUPO        VARCHAR(4) NOT NULL,
    DESCRICAO    VARCHAR(255),
    TCE          CHAR(1),
    DESDOBRA     CHAR(1),
    CONSTRAINT PK_VIDEZ_GRUPO PRIMARY KEY (GRUPO)
);

-- Subgrupos ('XX' = subgrupo generico do Tribunal).
CREATE TABLE VIDEZ_SUBGRUPO (
    GRUPO        VARCHAR(4) NOT NULL,
    SUBGRUPO     VARCHAR(2) NOT NULL,
    DESCRICAO    VARCHAR(255),
    TCE          CHAR(1),
    DESDOBRA     CHAR(1),
    CONSTRAINT PK_VIDEZ_SUBGRUPO PRIMARY KEY (GRUPO, SUBGRUPO)
);

-- Vinculos (desdobros) do TCE/AL ('XXX' = desdobro generico).
-- VINCULO_TCE e calculado: grupo (4) + subgrupo (2) + desdobro (3).
-- ANO vem da importacao anual, linhas criadas pelo municipio ficam sem ANO.
CREATE TABLE VIDEZ_VINCULO (
    GRUPO        VARCHAR(4) NOT NULL,
    SUBGRUPO     VARCHAR(2) NOT NULL,
    DESDOBRO     VARCHAR(3) NOT NULL,
    DESCRICAO    VARCHAR(150),
    FINALIDADE   VARCHAR(255),
    TIPO         VARCHAR(20),
    TCE          CHAR(1),
    ANO          INTEGER,
    VINCULO_TCE  COMPUTED BY (CAST(GRUPO || SUBGRUPO || DESDOBRO AS VARCHAR(9))),
    CONSTRAINT UNQ_VIDEZ_VINCULO UNIQUE (GRUPO, SUBGRUPO, DESDOBRO, ANO)
);
CREATE INDEX IX_VIDEZ_VINCULO_ANO ON VIDEZ_VINCULO (ANO);

-- ---------------------------------------------------------------------
-- Despesa: orcamento, fichas, alteracoes, empenhos
-- ---------------------------------------------------------------------

-- Despesa orcada (orcamento inicial).
CREATE TABLE DESORC (
    FICHA        INTEGER NOT NULL,
    EMPRESA      INTEGER,
    EXTRA        CHAR(1),
    PODER        VARCHAR(2),
    ORGAO        VARCHAR(3),
    UNIDADE      VARCHAR(2),
    FUNCAO       VARCHAR(2),
    SUBFUNCAO    VARCHAR(3),
    PROGRAMA     VARCHAR(4),
    PROJATIV     VARCHAR(4),
    CATEGORIA    VARCHAR(1),
    GRUPO        VARCHAR(1),
    MODALIDADE   VARCHAR(2),
    ELEMENTO     VARCHAR(2),
    DESDOBRO     VARCHAR(2),
    DOTAC        NUMERIC(15,2),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3),
    CONSTRAINT PK_DESORC PRIMARY KEY (FICHA)
);
CREATE INDEX IX_DESORC_EMPRESA ON DESORC (EMPRESA);
CREATE INDEX IX_DESORC_UNIDADE ON DESORC (PODER, ORGAO, UNIDADE);
CREATE INDEX IX_DESORC_VINCULO ON DESORC (VINGRUPO, VINCODIGO);

-- Fichas de despesa (dotacoes), EXTRA = 'N' orcamentaria, 'S' extra.
-- CREDITO = 'EX' credito extraordinario, BALCO = conta contabil da ficha,
-- FICHA_EXTRA = ficha extraorcamentaria ligada.
CREATE TABLE DESDIS (
    FICHA        INTEGER NOT NULL,
    EMPRESA      INTEGER,
    EXTRA        CHAR(1),
    CODLO        VARCHAR(8),
    PODER        VARCHAR(2),
    ORGAO        VARCHAR(3),
    UNIDADE      VARCHAR(2),
    FUNCAO       VARCHAR(2),
    SUBFUNCAO    VARCHAR(3),
    PROGRAMA     VARCHAR(4),
    PROJATIV     VARCHAR(4),
    CATEGORIA    VARCHAR(1),
    GRUPO        VARCHAR(1),
    MODALIDADE   VARCHAR(2),
    ELEMENTO     VARCHAR(2),
    DESDOBRO     VARCHAR(2),
    DOTAC        NUMERIC(15,2),
    CREDITO      VARCHAR(2),
    BALCO        VARCHAR(17),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3),
    FICHA_EXTRA  INTEGER,
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_DESDIS_EMPRESA ON DESDIS (EMPRESA);
CREATE INDEX IX_DESDIS_UNIDADE ON DESDIS (PODER, ORGAO, UNIDADE);
CREATE INDEX IX_DESDIS_VINCULO ON DESDIS (VINGRUPO, VINCODIGO);
CREATE INDEX IX_DESDIS_FICHA_EXTRA ON DESDIS (FICHA_EXTRA);
-- classificacao completa (somas do balancete da despesa)
CREATE INDEX IX_DESDIS_CLASSIF ON DESDIS (EMPRESA, PODER, ORGAO, UNIDADE,
    FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE,
    ELEMENTO, DESDOBRO);

-- Decretos de alteracao orcamentaria (datas com hora).
CREATE TABLE CADDECRETO (
    DECRETO      VARCHAR(20) NOT NULL,
    DTLAN        TIMESTAMP,
    DATAPUB      TIMESTAMP,
    LEI          VARCHAR(12),
    DTLEI        TIMESTAMP,
    HISTORICO    VARCHAR(2000),
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);
CREATE INDEX IX_CADDECRETO_DTLAN ON CADDECRETO (DTLAN);

-- Alteracoes de dotacao. IE: 1 anulacao/suplementacao por anulacao,
-- 2 excesso de arrecadacao, 3 e 5 superavit, 4 operacao de credito,
-- 8 e 9 outras.
CREATE TABLE DESALD (
    NLANC        INTEGER NOT NULL,
    FICHA        INTEGER,
    DECRETO      VARCHAR(20),
    DTLAN        DATE,
    VALOR        NUMERIC(15,2),
    IE           SMALLINT,
    CONSTRAINT PK_DESALD PRIMARY KEY (NLANC)
);
CREATE INDEX IX_DESALD_FICHA ON DESALD (FICHA, DTLAN);
CREATE INDEX IX_DESALD_DTLAN ON DESALD (DTLAN);
CREATE INDEX IX_DESALD_DECRETO ON DESALD (DECRETO);

-- Parametros do orcamento (lei orcamentaria): uma unica linha.
CREATE TABLE PARAMORC (
    LEI          VARCHAR(20),
    DTLEI        DATE,
    DTPUBLICACAO DATE,
    PERCE        NUMERIC(5,2)
);

-- Fornecedores (credores). CODTIP: '01' juridica (CNPJ), '02' fisica (CPF).
CREATE TABLE DESFOR (
    CODIF        INTEGER NOT NULL,
    CODTIP       VARCHAR(2),
    INSMF        VARCHAR(18),
    NOME         VARCHAR(100),
    INEST        VARCHAR(20),
    INSCIM       VARCHAR(20),
    ENDER        VARCHAR(100),
    CEPCI        VARCHAR(50),
    UF           VARCHAR(2),
    CEP          VARCHAR(9),
    TELEF        VARCHAR(20),
    FAX          VARCHAR(20),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

-- Licitacoes.
CREATE TABLE CADLIC (
    NUMLIC        INTEGER NOT NULL,
    REGISTROPRECO CHAR(1),
    CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);

-- Contratos.
CREATE TABLE CONTRATOS (
    CODIGO       VARCHAR(10) NOT NULL,
    ANO          INTEGER,
    DTASSI       DATE,
    VALCON       NUMERIC(15,2),
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

-- Convenios.
CREATE TABLE CADCONV (
    CONVENIO     INTEGER NOT NULL,
    NUMCONV      VARCHAR(15),
    DATA         DATE,
    CONSTRAINT PK_CADCONV PRIMARY KEY (CONVENIO)
);

-- Obras.
CREATE TABLE CADOBRA (
    SEQUENCIAL   INTEGER NOT NULL,
    NUMERO       VARCHAR(15),
    CONSTRAINT PK_CADOBRA PRIMARY KEY (SEQUENCIAL)
);

-- Empenhos: cada movimento (empenho, reforco, anulacao) e uma linha.
-- PKEMPA aponta o empenho pai de um reforco ou anulacao.
-- TPEM: OR, GL, ES, AD, DA, RD.
CREATE TABLE DESPES (
    PKEMP        INTEGER NOT NULL,
    PKEMPA       INTEGER,
    FICHA        INTEGER,
    NEMPG        INTEGER,
    DATAE        DATE,
    VADEM        NUMERIC(15,2),
    TPEM         VARCHAR(2),
    TPEM_RESTO   VARCHAR(2),
    REFORCO      CHAR(1),
    CODLO_ANT    VARCHAR(6),
    CFPRO_ANT    VARCHAR(16),
    CATEC        VARCHAR(25),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3),
    CODIF        INTEGER,
    PRODU        VARCHAR(2000),
    LICIT        VARCHAR(60),
    NUMLIC       INTEGER,
    CONTRATO     VARCHAR(10),
    CONVENIO     INTEGER,
    CODOBRA      INTEGER,
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IX_DESPES_DATAE ON DESPES (DATAE);
CREATE INDEX IX_DESPES_CODIF ON DESPES (CODIF);
CREATE INDEX IX_DESPES_CONTRATO ON DESPES (CONTRATO);
CREATE INDEX IX_DESPES_VINCULO ON DESPES (VINGRUPO, VINCODIGO);

-- Liquidacoes (movimentos, estorno com valor negativo). NUMSUB = numero
-- da liquidacao dentro do empenho.
CREATE TABLE VIEWLIQ (
    PKEMP        INTEGER NOT NULL,
    NUMSUB       INTEGER NOT NULL,
    DATAE        DATE,
    VADEM        NUMERIC(15,2),
    PRODU        VARCHAR(2000),
    DOC          VARCHAR(60)
);
CREATE INDEX IX_VIEWLIQ_PKEMP ON VIEWLIQ (PKEMP, NUMSUB);
CREATE INDEX IX_VIEWLIQ_DATAE ON VIEWLIQ (DATAE);

-- Bilhetes de passagem de uma liquidacao.
CREATE TABLE DESPESAD (
    PKEMP        INTEGER NOT NULL,
    NUMSUB       INTEGER NOT NULL,
    NUMBILH      VARCHAR(20),
    DATABILH     DATE,
    VALORBILH    NUMERIC(15,2)
);
CREATE INDEX IX_DESPESAD_PKEMP ON DESPESAD (PKEMP, NUMSUB);

-- Notas fiscais de uma liquidacao.
CREATE TABLE NOTA (
    PKEMP        INTEGER NOT NULL,
    NUMSUB       INTEGER NOT NULL,
    NOTA         VARCHAR(15),
    DTLAN        DATE,
    AUTORIZANF   VARCHAR(15),
    SERIE        VARCHAR(15),
    VALOR        NUMERIC(15,2)
);
CREATE INDEX IX_NOTA_PKEMP ON NOTA (PKEMP, NUMSUB);

-- Subordens do empenho e a liquidacao a que pertencem.
CREATE TABLE DESSUB (
    PKEMP        INTEGER NOT NULL,
    NUMSUB       INTEGER NOT NULL,
    NUMLIQ       INTEGER,
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);
CREATE INDEX IX_DESSUB_NUMLIQ ON DESSUB (PKEMP, NUMLIQ);

-- Ordens de pagamento. COMP = 'S' ordem paga, ORDPGSEQ = numero da ordem
-- na entidade.
CREATE TABLE ORDPAG (
    ORDPG        INTEGER NOT NULL,
    ORDPGSEQ     INTEGER,
    EMPRESA      INTEGER,
    PRODU        VARCHAR(2000),
    COMP         CHAR(1),
    DTPAG        DATE,
    DATAE        DATE,
    VALOR        NUMERIC(15,2),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);
CREATE INDEX IX_ORDPAG_SEQ ON ORDPAG (ORDPGSEQ, EMPRESA);
CREATE INDEX IX_ORDPAG_DTPAG ON ORDPAG (DTPAG);
CREATE INDEX IX_ORDPAG_DATAE ON ORDPAG (DATAE);

-- Suborden -> ordem de pagamento.
CREATE TABLE SUBORD (
    PKEMP        INTEGER NOT NULL,
    NUMSUB       INTEGER NOT NULL,
    ORDPG        INTEGER NOT NULL,
    CONSTRAINT PK_SUBORD PRIMARY KEY (PKEMP, NUMSUB, ORDPG)
);
CREATE INDEX IX_SUBORD_ORDPG ON SUBORD (ORDPG);

-- Rateio dos pagamentos pelos empenhos/liquidacoes.
CREATE TABLE RATEIO_PAGAMENTO (
    ID           INTEGER NOT NULL,
    EMPRESA      INTEGER,
    NEMPG        INTEGER,
    PKEMP        INTEGER,
    NUMSUB       INTEGER,
    ORDPG        INTEGER,
    ORDPGSEQ     INTEGER,
    DTLAN        DATE,
    VALOR        NUMERIC(15,2),
    CONTA        VARCHAR(12),
    CHEQN        VARCHAR(20),
    TIPODOCFINAN CHAR(1),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_RATEIO_PKEMP ON RATEIO_PAGAMENTO (PKEMP, NUMSUB);
CREATE INDEX IX_RATEIO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX IX_RATEIO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);
CREATE INDEX IX_RATEIO_EMPRESA ON RATEIO_PAGAMENTO (EMPRESA);
CREATE INDEX IX_RATEIO_CONTA ON RATEIO_PAGAMENTO (CONTA);

-- Descontos (retencoes) de uma suborden, creditados a uma ficha de receita.
CREATE TABLE DESCSUB (
    PKEMP        INTEGER NOT NULL,
    NUMSUB       INTEGER NOT NULL,
    FICHA        INTEGER NOT NULL,
    VALOR        NUMERIC(15,2),
    CONSTRAINT PK_DESCSUB PRIMARY KEY (PKEMP, NUMSUB, FICHA)
);
CREATE INDEX IX_DESCSUB_FICHA ON DESCSUB (FICHA);

-- ---------------------------------------------------------------------
-- Receita
-- ---------------------------------------------------------------------

-- Codigos de receita (1112.02.00.00.00.00.00.00). TIPO 'S' sintetico,
-- 'A' analitico. CODRE_ORIGEM = codigo oficial de que o codigo deriva
-- (o proprio codigo quando importado).
CREATE TABLE RECTAB (
    CODRE        VARCHAR(25) NOT NULL,
    NOMRE        VARCHAR(60),
    NIVEL        SMALLINT,
    TIPO         CHAR(1),
    VALIDO       CHAR(1),
    IMPORTADO    CHAR(1),
    CODRE_ORIGEM VARCHAR(25),
    ENVIADO_TCE  CHAR(1),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);
CREATE INDEX IX_RECTAB_ORIGEM ON RECTAB (CODRE_ORIGEM);
CREATE INDEX IX_RECTAB_NIVEL ON RECTAB (NIVEL);

-- Fichas de receita. BALCO_TCE = conta de receita do TCE,
-- FICHA_EXTRA = ficha extraorcamentaria ligada.
CREATE TABLE RECDIS (
    FICHA        INTEGER NOT NULL,
    CODRE        VARCHAR(25),
    EMPRESA      INTEGER,
    EXTRA        CHAR(1),
    BALCO_TCE    VARCHAR(17),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3),
    FICHA_EXTRA  INTEGER,
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_RECDIS_CODRE ON RECDIS (CODRE);
CREATE INDEX IX_RECDIS_EMPRESA ON RECDIS (EMPRESA);
CREATE INDEX IX_RECDIS_VINCULO ON RECDIS (VINGRUPO, VINCODIGO);
CREATE INDEX IX_RECDIS_FICHA_EXTRA ON RECDIS (FICHA_EXTRA);

-- Receita orcada (previsao inicial) por ficha.
CREATE TABLE RECORC (
    FICHA        INTEGER NOT NULL,
    CODRE        VARCHAR(25),
    EMPRESA      INTEGER,
    TOTOR        NUMERIC(15,2),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3),
    CONSTRAINT PK_RECORC PRIMARY KEY (FICHA)
);
CREATE INDEX IX_RECORC_CODRE ON RECORC (CODRE);
CREATE INDEX IX_RECORC_EMPRESA ON RECORC (EMPRESA);
CREATE INDEX IX_RECORC_VINCULO ON RECORC (VINGRUPO, VINCODIGO);

-- Alteracoes da previsao da receita.
CREATE TABLE RECALP (
    FICHA        INTEGER NOT NULL,
    DTLAN        DATE,
    VALOR        NUMERIC(15,2)
);
CREATE INDEX IX_RECALP_FICHA ON RECALP (FICHA, DTLAN);

-- Lancamentos de receita (arrecadacao). FICHADEDUZ = ficha de receita
-- de que a deducao e retida.
CREATE TABLE RECEIT (
    NLANC        INTEGER NOT NULL,
    FICHA        INTEGER,
    VAREC        NUMERIC(15,2),
    DTLAN        DATE,
    CONTA        VARCHAR(12),
    CHEQUE       VARCHAR(20),
    TIPODOCFINAN CHAR(1),
    FICHADEDUZ   INTEGER,
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC)
);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA, DTLAN);
CREATE INDEX IX_RECEIT_DTLAN ON RECEIT (DTLAN);
CREATE INDEX IX_RECEIT_CONTA ON RECEIT (CONTA);

-- Deducoes da receita e o codigo de deducao do TCE.
CREATE TABLE RECORC_DEDUCOES (
    CODRE_REF    VARCHAR(25) NOT NULL,
    FICHA        INTEGER NOT NULL,
    CODRE        VARCHAR(25),
    COD_TCE      VARCHAR(25),
    CONSTRAINT PK_RECORC_DEDUCOES PRIMARY KEY (CODRE_REF, FICHA)
);
CREATE INDEX IX_RECORC_DEDUCOES_CODRE ON RECORC_DEDUCOES (CODRE);

-- ---------------------------------------------------------------------
-- Tesouraria: contas bancarias, fichas extraorcamentarias, transferencias
-- ---------------------------------------------------------------------

-- Contas bancarias e caixa (BALCO iniciando 3111 = caixa).
-- TIPO_AL / CLASS_AL: tipo e classificacao do TCE/AL.
CREATE TABLE DESCON (
    CONTA        VARCHAR(12) NOT NULL,
    EMPRESA      INTEGER,
    BANCO        VARCHAR(3),
    AGENCIA      VARCHAR(6),
    CONTAC       VARCHAR(20),
    RECUR        VARCHAR(16),
    BALCO        VARCHAR(6),
    BALCO_TCE    VARCHAR(17),
    CONTA_XML    VARCHAR(20),
    TIPO_AL      CHAR(1),
    CLASS_AL     CHAR(1),
    VINGRUPO     VARCHAR(3),
    VINCODIGO    VARCHAR(3),
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);
CREATE INDEX IX_DESCON_EMPRESA ON DESCON (EMPRESA);
CREATE INDEX IX_DESCON_VINCULO ON DESCON (VINGRUPO, VINCODIGO);

-- Fichas extraorcamentarias, TIPO_TCE = tipo do TCE/AL (1 a 7).
CREATE TABLE EXTRA (
    EXTRA        INTEGER NOT NULL,
    EMPRESA      INTEGER,
    BALCO        VARCHAR(6),
    DESCRICAO    VARCHAR(80),
    BALCO_TCE    VARCHAR(17),
    TIPO_TCE     INTEGER,
    CONSTRAINT PK_EXTRA PRIMARY KEY (EXTRA)
);

-- Transferencias entre contas da entidade.
CREATE TABLE TRANSFERENCIA (
    CONTAORIGEM  VARCHAR(12),
    CONTADESTINO VARCHAR(12),
    DTLAN        DATE,
    VALOR        NUMERIC(15,2)
);
CREATE INDEX IX_TRANSFERENCIA_DTLAN ON TRANSFERENCIA (DTLAN);
CREATE INDEX IX_TRANSFERENCIA_ORIGEM ON TRANSFERENCIA (CONTAORIGEM);
CREATE INDEX IX_TRANSFERENCIA_DESTINO ON TRANSFERENCIA (CONTADESTINO);

-- ---------------------------------------------------------------------
-- Plano de contas e diario do TCE
-- ---------------------------------------------------------------------

-- Plano de contas do TCE. N1..N10 = ancestral da conta em cada nivel.
CREATE TABLE CONPLA_TCE (
    BALCO                   VARCHAR(17) NOT NULL,
    TITCO                   VARCHAR(255),
    TIPO                    CHAR(1),
    D_C                     CHAR(1),
    ESCRITURACAO            CHAR(1),
    IDENTIFICADOR_SUP_FINAN CHAR(1),
    N1                      VARCHAR(17),
    N2                      VARCHAR(17),
    N3                      VARCHAR(17),
    N4                      VARCHAR(17),
    N5                      VARCHAR(17),
    N6                      VARCHAR(17),
    N7                      VARCHAR(17),
    N8                      VARCHAR(17),
    N9                      VARCHAR(17),
    N10                     VARCHAR(17),
    CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (BALCO)
);
CREATE INDEX IX_CONPLA_TCE_N1 ON CONPLA_TCE (N1);
CREATE INDEX IX_CONPLA_TCE_N2 ON CONPLA_TCE (N2);
CREATE INDEX IX_CONPLA_TCE_N3 ON CONPLA_TCE (N3);
CREATE INDEX IX_CONPLA_TCE_N4 ON CONPLA_TCE (N4);
CREATE INDEX IX_CONPLA_TCE_N5 ON CONPLA_TCE (N5);
CREATE INDEX IX_CONPLA_TCE_N6 ON CONPLA_TCE (N6);
CREATE INDEX IX_CONPLA_TCE_N7 ON CONPLA_TCE (N7);
CREATE INDEX IX_CONPLA_TCE_N8 ON CONPLA_TCE (N8);
CREATE INDEX IX_CONPLA_TCE_N9 ON CONPLA_TCE (N9);
CREATE INDEX IX_CONPLA_TCE_N10 ON CONPLA_TCE (N10);

-- Diario (razao) do TCE. UG = entidade, IE = tipo do lancamento
-- (ate 1 saldo de abertura, 2 a 30 movimento, acima de 30 nao conta).
CREATE TABLE CONDIA_TCE (
    UG           INTEGER,
    SEQUENCIA    INTEGER,
    EVENTO       INTEGER,
    DISCRI       VARCHAR(2000),
    DATAE        DATE,
    DEBIT        NUMERIC(15,2),
    CREDI        NUMERIC(15,2),
    BALCO        VARCHAR(17),
    IE           SMALLINT
);
CREATE INDEX IX_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO, UG, DATAE);
CREATE INDEX IX_CONDIA_TCE_DATAE ON CONDIA_TCE (DATAE);
CREATE INDEX IX_CONDIA_TCE_UG ON CONDIA_TCE (UG);

-- ---------------------------------------------------------------------
-- PPA / LDO
-- ---------------------------------------------------------------------

-- Leis do planejamento. MODULO: 'PPA', 'LDO', 'ALT' (alteracao do PPA).
CREATE TABLE PPA_CADASTRO (
    CODLEI       INTEGER NOT NULL,
    MODULO       VARCHAR(3),
    LEI          VARCHAR(20),
    DTLEI        DATE,
    DTPUBL       DATE,
    DTINIALT     DATE,
    JUSTIFICA    BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (CODLEI)
);
CREATE INDEX IX_PPA_CADASTRO_MODULO ON PPA_CADASTRO (MODULO);

-- Programas do PPA.
CREATE TABLE PPA_PROGRAMA (
    CODPROG      INTEGER NOT NULL,
    PROGRAMA     VARCHAR(4),
    CONSTRAINT PK_PPA_PROGRAMA PRIMARY KEY (CODPROG)
);
CREATE INDEX IX_PPA_PROGRAMA_PROGRAMA ON PPA_PROGRAMA (PROGRAMA);

-- Acoes do PPA. TIPO_LANC: 'NV' nova, 'IN' inclusao por lei.
-- META1..META4 metas fisicas, ANO1..ANO4 metas financeiras dos 4 anos.
CREATE TABLE PPA_ACOES (
    CODACAO      INTEGER NOT NULL,
    EMPRESA      INTEGER,
    PODER        VARCHAR(2),
    ORGAO        VARCHAR(3),
    UNIDADE      VARCHAR(2),
    FUNCAO       VARCHAR(2),
    SUBFUNCAO    VARCHAR(3),
    CODPROG      INTEGER,
    PROJATIV     VARCHAR(4),
    CODLEI       INTEGER,
    TIPO_LANC    VARCHAR(2),
    META1        NUMERIC(15,2),
    META2        NUMERIC(15,2),
    META3        NUMERIC(15,2),
    META4        NUMERIC(15,2),
    ANO1         NUMERIC(15,2),
    ANO2         NUMERIC(15,2),
    ANO3         NUMERIC(15,2),
    ANO4         NUMERIC(15,2),
    CONSTRAINT PK_PPA_ACOES PRIMARY KEY (CODACAO)
);
CREATE INDEX IX_PPA_ACOES_EMPRESA ON PPA_ACOES (EMPRESA);
CREATE INDEX IX_PPA_ACOES_UNIDADE ON PPA_ACOES (PODER, ORGAO, UNIDADE);
CREATE INDEX IX_PPA_ACOES_CODPROG ON PPA_ACOES (CODPROG);
CREATE INDEX IX_PPA_ACOES_CODLEI ON PPA_ACOES (CODLEI);

-- Alteracoes das metas de uma acao, por lei.
CREATE TABLE PPA_ACAOALT (
    CODACAO      INTEGER NOT NULL,
    CODLEI       INTEGER NOT NULL,
    META1        NUMERIC(15,2),
    META2        NUMERIC(15,2),
    META3        NUMERIC(15,2),
    META4        NUMERIC(15,2),
    ANO1         NUMERIC(15,2),
    ANO2         NUMERIC(15,2),
    ANO3         NUMERIC(15,2),
    ANO4         NUMERIC(15,2),
    CONSTRAINT PK_PPA_ACAOALT PRIMARY KEY (CODACAO, CODLEI)
);
CREATE INDEX IX_PPA_ACAOALT_CODLEI ON PPA_ACAOALT (CODLEI);

-- ---------------------------------------------------------------------
-- Publicacoes RGF/RREO
-- ---------------------------------------------------------------------

CREATE TABLE VIDEZ_PUBL (
    TIPO         VARCHAR(4) NOT NULL,
    BIMESTRE     CHAR(1) NOT NULL,
    EXERCICIO    VARCHAR(4) NOT NULL,
    DATA         DATE,
    LOCAL        VARCHAR(255),
    TEXTO        BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_VIDEZ_PUBL PRIMARY KEY (TIPO, BIMESTRE, EXERCICIO)
);

-- ---------------------------------------------------------------------
-- Patrimonio
-- ---------------------------------------------------------------------

-- Departamentos (entidade e unidade orcamentaria).
CREATE TABLE PT_CADPATD (
    CODIGO_DES   INTEGER NOT NULL,
    EMPRESA_DES  INTEGER,
    PODER_DES    VARCHAR(2),
    ORGAO_DES    VARCHAR(3),
    UNIDADE_DES  VARCHAR(2),
    CONSTRAINT PK_PT_CADPATD PRIMARY KEY (CODIGO_DES)
);

-- Setores.
CREATE TABLE PT_CADPATS (
    CODIGO_SET     INTEGER NOT NULL,
    NOSET_SET      VARCHAR(100),
    CODIGO_DES_SET INTEGER,
    CONSTRAINT PK_PT_CADPATS PRIMARY KEY (CODIGO_SET)
);

-- Bens.
CREATE TABLE PT_CADPAT (
    CODIGO_PAT     INTEGER NOT NULL,
    CODIGO_GRU_PAT VARCHAR(10),
    CHAPA_PAT      VARCHAR(10),
    DISCR_PAT      VARCHAR(255),
    CONSTRAINT PK_PT_CADPAT PRIMARY KEY (CODIGO_PAT)
);

-- Empenhos ligados a um bem (o primeiro pela ordem de CODIGO_PTE).
CREATE TABLE PT_CADPAT_EMPEN (
    CODIGO_PTE     INTEGER NOT NULL,
    CODIGO_PAT_PTE INTEGER,
    PKEMP_PTE      INTEGER,
    CONSTRAINT PK_PT_CADPAT_EMPEN PRIMARY KEY (CODIGO_PTE)
);
CREATE INDEX IX_PT_CADPAT_EMPEN_PAT ON PT_CADPAT_EMPEN (CODIGO_PAT_PTE, CODIGO_PTE);

-- Movimentos dos bens. TIPO_MOV: 'A' aquisicao, 'R' reavaliacao/
-- depreciacao (DEPRECIACAO_MOV = 'S'), 'B' baixa, outros.
CREATE TABLE PT_MOVBEM (
    CODIGO_PAT_MOV  INTEGER,
    CODIGO_SET_MOV  INTEGER,
    DATA_MOV        DATE,
    TIPO_MOV        CHAR(1),
    DEPRECIACAO_MOV CHAR(1),
    VALOR_MOV       NUMERIC(15,2),
    PERCENTUAL_MOV  NUMERIC(9,4),
    CODIGO_CPL_MOV  VARCHAR(17)
);
CREATE INDEX IX_PT_MOVBEM_DATA ON PT_MOVBEM (DATA_MOV);
CREATE INDEX IX_PT_MOVBEM_PAT ON PT_MOVBEM (CODIGO_PAT_MOV);
