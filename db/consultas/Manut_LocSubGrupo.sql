-- Lista de subgrupos do TCE/AL
select * from videz_subgrupo order by grupo, subgrupo;
