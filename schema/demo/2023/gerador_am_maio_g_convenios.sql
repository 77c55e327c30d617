-- The agreements of May's package with the numbers of their year, moved with
-- the dates to 2023 (the 2024 rows a year earlier move only the dates and
-- the exercises), after the rows of May's accounting: the agreement received
-- 000015/2023 and the agreement granted 000003/2023, each with its first
-- amendment of the year.
UPDATE CADCONV SET NUMCONV = '15/2023', NUMCONV_PADRAOTCE = '000015/2023' WHERE PK_CADCONV = 4961;
UPDATE CADCONV SET NUMCONV = '3/2023', NUMCONV_PADRAOTCE = '000003/2023' WHERE PK_CADCONV = 4991;
UPDATE CADCONVADITAMENTO SET TERMO = '00001/23' WHERE PK_CADCONVADITAMENTO IN (4961, 4991);
