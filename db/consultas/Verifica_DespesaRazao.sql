-- Consistencia da despesa: total do diario (razao) do TCE. Periodo 01.03.2017 a 30.04.2017, entidade 1
SELECT SUM(DEBIT)-SUM(CREDI) TOTAL FROM CONDIA_TCE WHERE DATAE>='01.03.2017' AND DATAE<='30.04.2017' AND BALCO LIKE '52292%' AND IE NOT IN ('32','33','34') AND UG = '1';
