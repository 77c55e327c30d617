-- The numbers and texts of May's package that carry their year, moved with
-- the dates to 2023 (the 2024 rows a year earlier move only the dates and
-- the exercises): the supplementation limit's law of the budget of 2023;
-- the processes 000021/23 to 000023/23, the decree 21/2023 regulating the
-- auction, the commission's ordinance 04/2023, the quotations, the FGTS
-- certificates of the auction's winner and of the waiver's supplier, the
-- lamps' registry 000014/2023 valid for a year from its minutes of 26
-- February 2023, and the booklets of the IPTU 2023 with their waiver term.
UPDATE AUTORCAM SET JUSTIFICATIVA = 'Fica alterado para 25% o limite de suplementação da lei orçamentária anual de 2023.'
WHERE PK_AUTORCAM = 4802;
UPDATE CADLIC SET PROCLIC = SUBSTRING(PROCLIC FROM 1 FOR 7) || '23' WHERE PK_CADLIC IN (7101, 7102, 7103);
UPDATE CADLIC SET DECRETO = '21/2023' WHERE PK_CADLIC = 7101;
UPDATE CADLIC SET PROCLIC_ORGAO_CARONA = '000014/2023' WHERE PK_CADLIC = 7102;
UPDATE CADLIC SET DISCR = 'IMPRESSÃO DOS CARNÊS DO IPTU 2023' WHERE PK_CADLIC = 7103;
UPDATE COMISSAO SET PORTARIA = '04/2023' WHERE PK_COMISSAO = 7101;
UPDATE CADORC SET NUMORC = SUBSTRING(NUMORC FROM 1 FOR 6) || '23' WHERE PK_CADORC IN (7101, 7102);
UPDATE DESFORCRC SET DOCNUMCRC = REPLACE(DOCNUMCRC, '-2024-', '-2023-') WHERE PK_DESFORCRC IN (7102, 7105);
UPDATE REGPRECODOC SET DTPRAZO = '2024-02-25' WHERE PK_REGPRECODOC = 7102;
UPDATE DOCUMENTOS_RTF SET ARQDIGITAL = 'TERMO DE DISPENSA 000023/23' WHERE PK_DOCUMENTOS_RTF = 2412;
