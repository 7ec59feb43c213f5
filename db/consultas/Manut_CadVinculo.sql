-- Cad. Vinculo: vinculos do TCE/AL
select * from videz_vinculo order by grupo, subgrupo, desdobro;
