-- The invoice's access key a year earlier: the year's digits move, and with
-- them its check digit (modulus 11 of the 43 before it).
UPDATE NOTA SET NFE_CHAVE_ACESSO = '31190523456789000195550010000045671123456782' WHERE PK_NOTA = 105101 AND DB = 1;
