-- Demo: items the works department registered in December, still waiting for
-- a basic-registration sequence; the items window's "Gerar Próxima Sequência"
-- puts them (and whatever else waits) into the next one.
INSERT INTO CADEST (CADPRO, DB, PK_CADEST, DISC1, DISCR1, FK_CADUNIMEDIDA, DTAINSERE, CADPROTCE, CODIGO_SINAPI)
VALUES ('216.001.001', 1, 2161, 'CIMENTO PORTLAND CP II', 'Saco de 50 kg', 1861, '2026-12-01 08:30:00', NULL, '00001379');
INSERT INTO CADEST (CADPRO, DB, PK_CADEST, DISC1, DISCR1, FK_CADUNIMEDIDA, DTAINSERE, CADPROTCE)
VALUES ('216.001.002', 1, 2162, 'AREIA MÉDIA LAVADA', 'Metro cúbico', 1861, '2026-12-03 14:10:00', '216001002');
