-- Cad. Vinculo: rele a linha gravada para mostrar o codigo calculado
SELECT VINCULO_TCE FROM VIDEZ_VINCULO WHERE GRUPO = '0010' AND SUBGRUPO = '00' AND DESDOBRO = '000';
