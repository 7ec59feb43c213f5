-- =====================================================================
-- TCE_PCASP.FDB - catalogo de eventos contabeis por exercicio e estado
-- (Firebird 3, dialeto 3, conjunto de caracteres WIN1252).
-- Base de consulta: o modulo TCE/AL apenas le a tabela EVENTO.
-- =====================================================================

-- Eventos contabeis. EVENTO = codigo do evento (texto), SEQ_EVENTO =
-- numero sequencial do evento enviado ao Tribunal.
CREATE TABLE EVENTO (
    ANO          INTEGER NOT NULL,
    UF           VARCHAR(2) NOT NULL,
    EVENTO       VARCHAR(10) NOT NULL,
    NOME         VARCHAR(255),
    SEQ_EVENTO   DOUBLE PRECISION,
    CONSTRAINT PK_EVENTO PRIMARY KEY (ANO, UF, EVENTO)
);
CREATE INDEX IX_EVENTO_SEQ ON EVENTO (ANO, UF, SEQ_EVENTO);
