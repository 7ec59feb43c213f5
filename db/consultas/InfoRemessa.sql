-- InfoRemessa.xml (todas as referencias). Entidade escolhida: 1
select b.empresa, b.cgc, b.tipo   from tabempresa b  where b.empresa = 1;
