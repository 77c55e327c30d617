-- What the 2018 monthly package reads that the later years' rows leave
-- unset: the processes go to the court once their purchase was released;
-- the units of the cleaning kit and of the tyre as the product register
-- holds them; the check digits of the two suppliers' tax numbers, which
-- the 2018 persons file sends (this year's contracts and agreements cite
-- them), and of the invoice key that carries one.
UPDATE CADLIC SET LIBERACOMPRA = 'S' WHERE DB = 1;
UPDATE CADEST SET UNID1 = 'KIT' WHERE CADPRO = '105.001.001' AND DB = 1;
UPDATE DESFOR SET INSMF = '23.456.789/0001-95', AUDESP_NUMERO = '23456789000195' WHERE CODIF = 105101 AND DB = 1;
UPDATE DESFOR SET INSMF = '22.333.444/0001-81', AUDESP_NUMERO = '22333444000181' WHERE CODIF = 105103 AND DB = 1;
UPDATE NOTA SET NFE_CHAVE_ACESSO = REPLACE(NFE_CHAVE_ACESSO, '23456789000110', '23456789000195')
 WHERE PK_NOTA = 105101 AND DB = 1;
UPDATE CADEST SET UNID1 = 'UN' WHERE CADPRO = '108.001.001' AND DB = 1;
