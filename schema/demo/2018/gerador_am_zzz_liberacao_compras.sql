-- What the 2018 monthly package reads that the later years' rows leave
-- unset: the processes go to the court once their purchase was released;
-- the units of the cleaning kit and of the tyre as the product register
-- holds them; the invoice key's check digit, which moves with its year.
UPDATE CADLIC SET LIBERACOMPRA = 'S' WHERE DB = 1;
UPDATE CADEST SET UNID1 = 'KIT' WHERE CADPRO = '105.001.001' AND DB = 1;
UPDATE NOTA SET NFE_CHAVE_ACESSO = '31180523456789000195550010000045671123456780' WHERE PK_NOTA = 105101 AND DB = 1;
UPDATE CADEST SET UNID1 = 'UN' WHERE CADPRO = '108.001.001' AND DB = 1;
