-- What the 2023 procurement-notice package reads from the processes of May
-- 2023 themselves where the 2024 one reads the modality register
-- (gerador_edital.sql a year earlier): the reverse auction's modality text.
-- Without it the tenders' summary of May 2023 finds no process. The waiver's
-- text comes with gerador_am_licitacao_modalidades.sql.
UPDATE CADLIC SET LICIT = 'PREGÃO ELETRÔNICO' WHERE PK_CADLIC = 2411;
-- Its numbering of the exercise.
UPDATE CADLIC SET ANOMOD = 2023, PROCLIC = '000024/23' WHERE PK_CADLIC = 2411;
