-- The basic registration of 2025 sends the persons by their tax numbers,
-- which the court checks: the stationery supplier's CNPJ and the social
-- assistance secretary's CPF get their right check digits.
UPDATE DESFOR SET INSMF = '21.543.876/0001-54', AUDESP_NUMERO = '21543876000154' WHERE CODIF = 2001;
UPDATE DESFOR SET INSMF = '248.437.950-11', AUDESP_NUMERO = '24843795011' WHERE CODIF = 1412;
