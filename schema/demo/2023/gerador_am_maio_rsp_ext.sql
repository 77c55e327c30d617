-- The unpaid commitments and extra-budget items of May's package with their
-- year: the carried payable keeps the old funding source "101" it had before
-- the sources passed to seven digits (its cancellation of May takes it, and
-- its CO code, in the run), cancelled by decree 21/2023; the INSS of March
-- and April 2023 paid over. (After gerador_am_maio_contab.sql, whose rows
-- these are: the scripts run in name order.)
UPDATE DESPES SET FONTE_TCE_ANT = '01;001' WHERE PKEMP = 4971;
-- The payables carried into 2023 are commitments of 2022, as their dates
-- (moved a year back) say: the exercise is a bare number that the year's
-- move leaves as it stands.
UPDATE TCE_RESTOS SET EXERCICIO_EMP = 2022 WHERE NRO_EMP_KWIM IN (4971, 7815) AND EXERCICIO_EMP = 2023;
UPDATE DESPES SET ANO_RESTO = 2022 WHERE PKEMP IN (4971, 4972) AND ANO_RESTO = 2023;
UPDATE DESPES SET ATO_CANCELAMENTO_RP = 'DECRETO 21/2023' WHERE PKEMP = 4972;
UPDATE DESPES SET PRODU = 'INSS RETIDO - MARÇO/2023' WHERE PKEMP = 4921;
UPDATE DESPES SET PRODU = 'INSS RETIDO - ABRIL/2023' WHERE PKEMP = 4922;
UPDATE ORDPAG SET PRODU = 'RECOLHIMENTO DO INSS RETIDO - MARÇO/2023' WHERE ORDPG = 4921;
UPDATE ORDPAG SET PRODU = 'RECOLHIMENTO DO INSS RETIDO - ABRIL/2023' WHERE ORDPG = 4922;
-- The budget of 2023 was set up again with the extra-budget items' former
-- source kept (100, the free resources): January's run leaves them under
-- 1500000, and May sends them so whether or not January was run before.
UPDATE EXTRA SET FONTE_TCE_ANT = '01;000' WHERE EMPRESA = 1 AND FONTE_TCE_ANT IS NULL;
