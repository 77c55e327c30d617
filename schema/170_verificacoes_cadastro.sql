-- The client row's columns the registration rule checks read.
ALTER TABLE CADCLI ADD CORR_EXTRA VARCHAR(1);
