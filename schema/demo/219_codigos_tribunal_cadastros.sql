-- Demo: the signs of the units of measure beside their court codes, and the
-- classification numbers after the demo's own.
UPDATE CADUNIMEDIDA SET SIGLA = 'UN' WHERE CODIGO = 1861;
UPDATE CADUNIMEDIDA SET SIGLA = 'SVMES' WHERE CODIGO = 1862;
ALTER SEQUENCE GEN_TIPO_EXTRA RESTART WITH 100;
