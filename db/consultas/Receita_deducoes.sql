-- Receita.xml: verificacao das deducoes sem ficha de retencao. Ultimo mes do periodo: 04
SELECT A.* FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA WHERE     (B.CODRE LIKE '95%') AND (EXTRACT(MONTH FROM A.DTLAN)<= '04') AND (A.FICHADEDUZ IS NULL);
