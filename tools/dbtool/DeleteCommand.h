#ifndef VEX_TOOLS_DBTOOL_DELETECOMMAND_H
#define VEX_TOOLS_DBTOOL_DELETECOMMAND_H

// dbtool delete DIR TABLE POSITION...: loads DIR with every language and
// both histories, deletes the records at the given positions of the table
// named by its class name through the Database's delete cascade, and saves
// DIR in place. Answers the process exit code.
int RunDeleteCommand(int argc, char** argv);

#endif
