// Numbers of the program's resources and controls, shared by the resource script and the code.
// Plain defines only, so that the resource compiler can read this file too.
#ifndef FEROLANT_RESOURCE_H
#define FEROLANT_RESOURCE_H

#define IDM_ABOUTBOX 0x0010
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_FEROLANT_DIALOG 102
// The year-by-year table of the last computation: commands 0x0020 to 0x002F open it.
#define IDM_ZINSENTWICKLUNG 0x0020
#define IDD_ZINSENTWICKLUNG 103
#define IDR_MAINFRAME 128

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define IDC_ERGEBNIS 1000
#define IDC_ZINSSATZ 1001
#define IDC_LAUFZEIT 1002
#define IDC_GRUNDKAPITAL 1003
#define IDC_TASTE_5 1004
#define IDC_TASTE_6 1005
#define IDC_TASTE_1 1006
#define IDC_TASTE_2 1007
#define IDC_TASTE_0 1008
#define IDC_TASTE_7 1009
#define IDC_TASTE_3 1010
#define IDC_TASTE_KOMMA 1011
#define IDC_TASTE_4 1012
#define IDC_TASTE_8 1013
#define IDC_TASTE_9 1014
#define IDC_TASTE_C 1015
#define IDC_ZINSJAHRE 1016
#define IDC_ZINSEN_NACH 1017
#define IDC_TASTE_GLEICH 1018
#define IDC_ZINSESZINS 1019
#define IDC_LBL_ZINSESZINSEN 1020
#define IDC_TASTE_C_ALL 1021
#define IDC_LBL_ZINSEN_PRO_JAHR 1022
#define IDC_LBL_OHNE_ZINSESZINS 1023
#define IDC_LBL_ZINSEN_NACH 1024
#define IDC_LBL_JAHRE_SIND 1025

// The window "Zinsentwicklung".
#define IDC_ENTWICKLUNG_KOPF 1100
#define IDC_ENTWICKLUNG_TABELLE 1101
#define IDC_ENTWICKLUNG_DIAGRAMM 1102
#define IDC_ENTWICKLUNG_KOPIEREN 1103
#define IDC_ENTWICKLUNG_SPEICHERN 1104

// Its texts: menu entry, column names, the top line and its parts, the sentences that stand
// in for a table, the chart's name, the save dialog and the reasons a file cannot be written.
#define IDS_ZINSENTWICKLUNG 200
#define IDS_SPALTE_JAHR 201
#define IDS_SPALTE_ANFANG 202
#define IDS_SPALTE_ZINSEN 203
#define IDS_SPALTE_SEIT_BEGINN 204
#define IDS_SPALTE_ENDE 205
#define IDS_VERLAUF_KOPF 206
#define IDS_VERLAUF_EIN_JAHR 207
#define IDS_VERLAUF_JAHRE 208
#define IDS_VERLAUF_MIT 209
#define IDS_VERLAUF_OHNE 210
#define IDS_VERLAUF_NOCH_NICHTS 211
#define IDS_VERLAUF_UEBER_100 212
#define IDS_VERLAUF_KEIN_JAHR 213
#define IDS_DIAGRAMM_NAME 214
#define IDS_DIAGRAMM_NAME_EIN_JAHR 215
#define IDS_CSV_DATEINAME 216
#define IDS_CSV_FILTER 217
#define IDS_CSV_TITEL 218
#define IDS_CSV_NICHT_GESPEICHERT 219
#define IDS_GRUND_ZUGRIFF 220
#define IDS_GRUND_KEIN_ORDNER 221
#define IDS_GRUND_IST_ORDNER 222
#define IDS_GRUND_VOLL 223
#define IDS_GRUND_SCHREIBSCHUTZ 224
#define IDS_GRUND_NAME_ZU_LANG 225
#define IDS_GRUND_EA 226
#define IDS_GRUND_ANDERER 227

#endif
