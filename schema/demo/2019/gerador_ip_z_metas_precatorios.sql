-- The fiscal goals of the exercise with the FUNDEF court orders the budget
-- law forecasts and appropriates (gerador_dcasp_c_precatorios_fundef.sql):
-- total and primary revenue and expenditure 9.965.000,00, 5,245 % of the
-- product; after the plan's goals are loaded.
UPDATE LDO_META SET VCRRA = 9965000, VCSTA = 9965000, VPIBA = 5.245 WHERE COD BETWEEN 1 AND 4;
