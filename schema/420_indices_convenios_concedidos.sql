-- The granted agreements' instalment payments are found from the agreements:
-- their commitments, those commitments' liquidations and the liquidations'
-- payments, each through the key of its link, never by hashing the month's
-- whole payment stream for a few agreements.

CREATE INDEX IX_DESPES_FK_CADCONV ON DESPES (FK_CADCONV);
CREATE INDEX IX_VIEWLIQ_FK_DESPES ON VIEWLIQ (FK_DESPES);
CREATE INDEX IX_DESSUB_FK_VIEWLIQ ON DESSUB (FK_VIEWLIQ);

-- The cheques that paid an instalment: from its payment to the order's
-- link, from the order to its cheques.
CREATE INDEX IX_SUBORD_FK_DESSUB ON SUBORD (FK_DESSUB);
CREATE INDEX IX_CHEQORD_FK_ORDPAG ON CHEQORD (FK_ORDPAG);
