-- DeclaracaoPublicacaoRREO.xml (bimestres). Bimestre 2
select  (select tabempresa.cgc from tabempresa where tabempresa.empresa  = 1) as cgc, (select cadcli.empresa from cadcli) as empresa,a.* from videz_publ a where a.bimestre = '2' and a.exercicio = (select cadcli.mexer from cadcli) and a.tipo = 'RREO';
