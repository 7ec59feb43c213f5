-- Traducao de erros: base bloqueada para manutencao
SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI;
