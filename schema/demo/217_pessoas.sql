-- The persons' court dates of the demo: when each was registered for the
-- court, changed and sent; a foreign supplier reported with its passport and
-- a blocked one that never enters a sequence.
UPDATE DESFOR SET DTCAD = DATE '2025-03-10', DT_ALTERAR = DATE '2026-01-20', DTENVIO_TCE = DATE '2025-04-15'
 WHERE CODIF = 1;
UPDATE DESFOR SET DTCAD = DATE '2025-06-02', DTENVIO_TCE = DATE '2025-07-14' WHERE CODIF IN (2, 3, 4);
UPDATE DESFOR SET DTCAD = DATE '2026-01-08' WHERE DTCAD IS NULL;

INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, AUDESP_NUMERO, NOME, NOMEFOR, UF, ESTRANGEIRO, ESTRANGEIRO_DOC,
                    DTCAD, DT_ALTERAR)
VALUES (2171, 1, '03', NULL, NULL, 'LABORATORIOS ANDINOS S.A.', 'LABORATORIOS ANDINOS', NULL, 'S', 'PE-4477120',
        DATE '2025-09-01', DATE '2026-02-03');
INSERT INTO DESFOR (CODIF, DB, CODTIP, INSMF, AUDESP_NUMERO, NOME, UF, BLOQ_OPCAO, DTCAD)
VALUES (2172, 1, '01', '41.222.333/0001-42', '41222333000142', 'CONSTRUTORA BLOQUEADA LTDA', 'MG', 'B',
        DATE '2025-02-11');

-- Their half of the basic registration's sequence 1, generated on 29 May
-- together with the items of 186_cadastro_basico.sql: every person the court
-- may receive (the national ones and the foreign supplier), not the blocked
-- one.
INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, DB, ANO, MES, DTCAD, DTALT, DTTCE, SEQUENCIA, CODIF, FK_DESFOR)
SELECT -1, F.DB, 2026, 5, F.DTCAD, F.DT_ALTERAR, DATE '2026-05-29', 1, F.CODIF, F.PK_DESFOR
FROM DESFOR F
WHERE (F.CODTIP IN ('01', '02') OR (F.CODTIP = '03' AND F.ESTRANGEIRO = 'S'))
  AND COALESCE(NULLIF(TRIM(F.BLOQ_OPCAO), ''), 'S') <> 'B';
