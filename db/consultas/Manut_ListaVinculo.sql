-- Lista de vinculos do TCE/AL
select a.* from videz_vinculo a;
