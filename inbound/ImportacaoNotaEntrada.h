#pragma once
// The module-wide flags the XML imports, the intake list and the detail window share.
//   ImportandoXML          a note just booked by an XML import is being completed: the closing
//                          raises instead of asking, and the save does not require the party
//   vImportacaoAutomatica  an import books without a clerk: its checks and the item save raise
//                          their messages as errors
extern bool ImportandoXML;
extern bool vImportacaoAutomatica;
